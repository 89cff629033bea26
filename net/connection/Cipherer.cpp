/*
 * An AES-256-CBC message cipher and the two RSA halves of a key exchange, built on OpenSSL.
 * Outgoing messages are encrypted whole in one call, while incoming ones are a stream: Decrypt
 * takes the bytes in whatever stretches they arrive, and DecryptFinal closes the message and
 * rewinds to the IV for the next. Initialize has to come first, or these calls throw
 * InvalidOperationException. On the RSA side, PublicKey encrypts with a key read from a blob, and
 * DecryptRsa reverses it with the PEM stored by SetRsaPrivateKeyPem, which the whole process
 * shares under a mutex while each thread parses its own key object.
 */
#include "net/connection/Cipherer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include "core/StandardExceptions.h"
#include "net/connection/CryptographicException.h"

namespace Tarnwick::Skarvo::Model::Net {

namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t IvBytes = 16;
// 8 bytes of BLOBHEADER and 12 of RSAPUBKEY; the modulus follows directly.
constexpr std::size_t BlobHeaderBytes = 20;
constexpr uint32_t RsaKeyExchangeAlgorithm = 0x0000A400;
constexpr uint32_t RsaPublicMagic = 0x31415352; // "RSA1"

// Reports the oldest entry of this thread's OpenSSL error queue and empties the rest, so that a
// later failure is not explained by a leftover of this one. With an empty queue the message is
// `what` alone.
[[noreturn]] void FailCrypto(const std::string& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string text = what;
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += ": ";
        text += buffer;
    }
    throw CryptographicException(text);
}

uint32_t ReadLe32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift, since a high byte of 0x80 or more shifted
    // by 24 would not fit a signed int. The bytes 00 A4 00 00 read as 0x0000A400.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void WriteLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct PkeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxDeleter {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter>;

PkeyPtr ReadPem(std::string_view pem, bool privateKey) {
    // The BIO reads the caller's text in place and by length, so the view needs no closing zero.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    if (!bio) FailCrypto("Cannot read the key");
    EVP_PKEY* key = privateKey ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                               : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    // The failed first attempt has consumed the text, so the BIO is rewound before the second one.
    if (!key && !privateKey) {
        // A private key PEM also carries its public half.
        BIO_reset(bio.get());
        key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
    }
    if (!key) FailCrypto("Not a PEM RSA key");
    return PkeyPtr(key);
}

std::mutex privateKeyMutex;
std::string privateKeyPem;
std::atomic<int32_t> generatedDecoders{0};
// Raised with each new key; a thread whose decoder carries another number parses the PEM again.
std::atomic<int32_t> privateKeyVersion{0};

} // namespace

const std::array<uint8_t, 4>& Cipherer::HeaderBytes() {
    static const std::array<uint8_t, 4> bytes = {
        static_cast<uint8_t>(HeaderMarker), static_cast<uint8_t>(HeaderMarker >> 8),
        static_cast<uint8_t>(HeaderMarker >> 16), static_cast<uint8_t>(HeaderMarker >> 24)};
    return bytes;
}

// Both directions share the key and IV but have a context each, so sending a message does not
// disturb one that is half received.
struct Cipherer::Impl {
    uint8_t key[KeyBytes] = {};
    uint8_t iv[IvBytes] = {};
    bool initialized = false;
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> encryptor;
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> decryptor;
    // Cipher bytes fed to the current incoming message; its remainder modulo 16 is what is pending.
    uint64_t decryptFed = 0;
    uint8_t pending[BlockSize] = {};
    std::size_t pendingLength = 0;

    // Going back to the IV also drops the block the decryptor keeps back. The two counters must be
    // cleared along with it, or leftover bytes of the old message would be joined to the next.
    void ResetDecryptor() {
        if (EVP_DecryptInit_ex(decryptor.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1)
            FailCrypto("Cannot start the decryptor");
        decryptFed = 0;
        pendingLength = 0;
    }

    // OPENSSL_cleanse, because a compiler may leave out a plain memset on memory that is about to
    // be freed.
    ~Impl() { OPENSSL_cleanse(key, sizeof key); }
};

Cipherer::Cipherer() : impl(std::make_unique<Impl>()) {}
Cipherer::~Cipherer() = default;

void Cipherer::Initialize() {
    Initialize(std::nullopt, std::nullopt);
}

void Cipherer::Initialize(std::optional<std::span<const uint8_t>> key,
                          std::optional<std::span<const uint8_t>> iv) {
    // Both sizes are checked before anything is changed, so a wrong length leaves an earlier key
    // set in use.
    if (key && key->size() != KeyBytes) throw ArgumentException("The key must be 32 bytes");
    if (iv && iv->size() != IvBytes) throw ArgumentException("The IV must be 16 bytes");
    if (key)
        std::memcpy(impl->key, key->data(), KeyBytes);
    else if (RAND_bytes(impl->key, KeyBytes) != 1)
        FailCrypto("No random key");
    if (iv)
        std::memcpy(impl->iv, iv->data(), IvBytes);
    else if (RAND_bytes(impl->iv, IvBytes) != 1)
        FailCrypto("No random IV");
    // New contexts mean that initialising again abandons an incoming message that was still open.
    impl->encryptor.reset(EVP_CIPHER_CTX_new());
    impl->decryptor.reset(EVP_CIPHER_CTX_new());
    if (!impl->encryptor || !impl->decryptor) FailCrypto("No cipher context");
    impl->ResetDecryptor();
    // Set last: when a first Initialize throws, the cipher still counts as uninitialised.
    impl->initialized = true;
}

void Cipherer::Initialize(std::span<const uint8_t> keySet, std::size_t offset) {
    // The offset is compared first because the unsigned subtraction would wrap for one beyond the
    // end. A buffer of 52 bytes passes with offset 4, which leaves exactly 48, and fails with
    // offset 5.
    if (offset > keySet.size() || keySet.size() - offset < KeySetSize)
        throw ArgumentException("The key set must hold 48 bytes from the offset");
    Initialize(keySet.subspan(offset, KeyBytes), keySet.subspan(offset + KeyBytes, IvBytes));
}

bool Cipherer::Initialized() const {
    return impl->initialized;
}

// The order is the one Initialize(keySet, offset) reads, so passing this result with offset 0 to
// another Cipherer gives it the same key and IV.
std::vector<uint8_t> Cipherer::KeySet() const {
    if (!impl->initialized) throw InvalidOperationException("The cipher has not been initialised");
    std::vector<uint8_t> set(impl->key, impl->key + KeyBytes);
    set.insert(set.end(), impl->iv, impl->iv + IvBytes);
    return set;
}

std::vector<uint8_t> Cipherer::Encrypt(std::span<const uint8_t> input) {
    std::vector<uint8_t> output;
    Encrypt(input, output);
    return output;
}

// `input` must not be a view of `output`, which is resized before the input is read.
void Cipherer::Encrypt(std::span<const uint8_t> input, std::vector<uint8_t>& output) {
    if (!impl->initialized) throw InvalidOperationException("The cipher has not been initialised");
    // PKCS#7 adds 1 to 16 bytes, a full block when the input already ends on a boundary: 0 bytes
    // become 16, 15 become 16, 16 become 32.
    output.resize((input.size() / BlockSize + 1) * BlockSize);
    EVP_CIPHER_CTX* ctx = impl->encryptor.get();
    // Starting from the IV here, and not after the previous message, means that an encryption that
    // failed midway leaves nothing behind in this one.
    if (EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, impl->key, impl->iv) != 1)
        FailCrypto("Cannot start the encryptor");
    int written = 0;
    int final = 0;
    if (EVP_EncryptUpdate(ctx, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx, output.data() + written, &final) != 1)
        FailCrypto("Encryption failed");
    output.resize(static_cast<std::size_t>(written + final));
}

// Two calls show the lag. 20 bytes first: 16 go to the decryptor, which keeps them, 4 stay
// pending, and 0 is returned. Then 12 more: they complete the pending block, the decryptor
// releases the first 16 bytes of plaintext and keeps the second block for DecryptFinal, and 16 is
// returned.
std::size_t Cipherer::Decrypt(std::span<const uint8_t> input, uint8_t* output) {
    if (!impl->initialized) throw InvalidOperationException("The cipher has not been initialised");
    // Only whole blocks reach the decryptor, which keeps the last one back until the end of the message
    // (only then can its padding be judged): plaintext comes out one block behind the cipher text.
    std::size_t written = 0;
    const auto feed = [&](const uint8_t* bytes, std::size_t count) {
        int out = 0;
        if (EVP_DecryptUpdate(impl->decryptor.get(), output + written, &out, bytes,
                              static_cast<int>(count)) != 1)
            FailCrypto("Decryption failed");
        written += static_cast<std::size_t>(out);
    };
    // Counted before the early return below, so that InsideMessage is true even when only part of
    // a block has come.
    impl->decryptFed += input.size();
    if (impl->pendingLength > 0) {
        const std::size_t need = BlockSize - impl->pendingLength;
        if (input.size() < need) {
            std::memcpy(impl->pending + impl->pendingLength, input.data(), input.size());
            impl->pendingLength += input.size();
            return 0;
        }
        std::memcpy(impl->pending + impl->pendingLength, input.data(), need);
        // This is why `output` needs 16 bytes more than the input: with 15 bytes pending and a
        // block kept back, a single byte of input releases 16.
        feed(impl->pending, BlockSize);
        impl->pendingLength = 0;
        input = input.subspan(need);
    }
    // Rounded down to whole blocks: of 37 bytes, 32 are fed and 5 wait in `pending`, which is
    // empty at this point.
    const std::size_t whole = input.size() / BlockSize * BlockSize;
    if (whole > 0) feed(input.data(), whole);
    impl->pendingLength = input.size() - whole;
    if (impl->pendingLength > 0) std::memcpy(impl->pending, input.data() + whole, impl->pendingLength);
    return written;
}

std::size_t Cipherer::DecryptFinal(uint8_t* output) {
    if (!impl->initialized) throw InvalidOperationException("The cipher has not been initialised");
    // The message's length is no multiple of 16, so it was cut short. The reset comes before the
    // throw so that the next message starts at the IV.
    if (impl->pendingLength != 0) {
        impl->ResetDecryptor();
        throw InvalidOperationException("An incomplete cipher block is pending");
    }
    int written = 0;
    // Even an empty message has one block of padding, so a message with no bytes at all is treated
    // as bad padding.
    const int ok = impl->decryptFed == 0 ? 0 : EVP_DecryptFinal_ex(impl->decryptor.get(), output, &written);
    // Reset before the result is judged, so that bad padding in one message does not carry over
    // into the next.
    impl->ResetDecryptor();
    if (ok != 1) FailCrypto("Padding is invalid and cannot be removed");
    return static_cast<std::size_t>(written);
}

bool Cipherer::InsideMessage() const {
    return impl->decryptFed != 0;
}

struct Cipherer::PublicKey::Impl {
    PkeyPtr key;
};

Cipherer::PublicKey::PublicKey(std::span<const uint8_t> blob) : impl(std::make_unique<Impl>()) {
    // The fields lie at fixed offsets: type at 0, version at 1, algorithm at 4, magic at 8, bit
    // length at 12, exponent at 16. The size test stands first because the later ones read up to
    // byte 19.
    if (blob.size() < BlobHeaderBytes || blob[0] != 0x06 || blob[1] != 0x02 ||
        ReadLe32(blob.data() + 4) != RsaKeyExchangeAlgorithm || ReadLe32(blob.data() + 8) != RsaPublicMagic)
        throw CryptographicException("The key asset is not an RSA public key blob");
    const uint32_t bits = ReadLe32(blob.data() + 12);
    const uint32_t exponent = ReadLe32(blob.data() + 16);
    // 256 * 8 = 2048 bits, so only a blob of 20 + 256 = 276 bytes passes.
    if (bits != RsaBlockSize * 8 || blob.size() != BlobHeaderBytes + bits / 8 || exponent == 0)
        throw CryptographicException("The key asset is not a 2048-bit RSA public key");
    // The blob's modulus is little-endian.
    std::vector<uint8_t> modulus(blob.begin() + BlobHeaderBytes, blob.end());
    std::unique_ptr<BIGNUM, decltype(&BN_free)> n(
        BN_lebin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr), &BN_free);
    std::unique_ptr<BIGNUM, decltype(&BN_free)> e(BN_new(), &BN_free);
    if (!n || !e || BN_set_word(e.get(), exponent) != 1) FailCrypto("Cannot import the public key");
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> build(OSSL_PARAM_BLD_new(),
                                                                          &OSSL_PARAM_BLD_free);
    if (!build || OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        FailCrypto("Cannot import the public key");
    // The builder refers to `n` and `e` without copying them until this call, so both must live up
    // to here.
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(build.get()),
                                                                   &OSSL_PARAM_free);
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        FailCrypto("Cannot import the public key");
    impl->key.reset(key);
}

Cipherer::PublicKey::~PublicKey() = default;

// PKCS#1 v1.5 padding takes at least 11 of the 256 bytes, so `plain` may be at most 245 bytes
// long; a 48-byte key set fits. The padding is random, so equal inputs give different results.
std::vector<uint8_t> Cipherer::PublicKey::Encrypt(std::span<const uint8_t> plain) const {
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new(impl->key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        FailCrypto("Cannot start the RSA encryption");
    std::size_t length = 0;
    // Without an output buffer the call only reports the size to allocate.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &length, plain.data(), plain.size()) != 1)
        FailCrypto("RSA encryption failed");
    std::vector<uint8_t> out(length);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, plain.data(), plain.size()) != 1)
        FailCrypto("RSA encryption failed");
    out.resize(length);
    return out;
}

// Writes the layout that the PublicKey constructor reads, and the two must change together.
std::vector<uint8_t> Cipherer::PublicKey::BlobFromPem(std::string_view pem) {
    PkeyPtr key = ReadPem(pem, false);
    BIGNUM* n = nullptr;
    BIGNUM* e = nullptr;
    if (EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &n) != 1 ||
        EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_E, &e) != 1) {
        // OpenSSL allocates both numbers for the caller. When the second read fails the first is
        // already held, and BN_free accepts null when it is not.
        BN_free(n);
        FailCrypto("Not an RSA key");
    }
    std::unique_ptr<BIGNUM, decltype(&BN_free)> nHolder(n, &BN_free), eHolder(e, &BN_free);
    const int bits = BN_num_bits(n);
    // The blob has four bytes for the exponent, so a longer one cannot be represented.
    if (bits != RsaBlockSize * 8 || BN_num_bits(e) > 32)
        throw CryptographicException("Not a 2048-bit RSA key");
    std::vector<uint8_t> blob = {0x06, 0x02, 0x00, 0x00};
    WriteLe32(blob, RsaKeyExchangeAlgorithm);
    WriteLe32(blob, RsaPublicMagic);
    WriteLe32(blob, static_cast<uint32_t>(bits));
    WriteLe32(blob, static_cast<uint32_t>(BN_get_word(e)));
    std::vector<uint8_t> modulus(RsaBlockSize);
    // The padded export fills all 256 bytes, as the fixed layout demands, and returns that length
    // on success.
    if (BN_bn2lebinpad(n, modulus.data(), RsaBlockSize) != RsaBlockSize)
        FailCrypto("Cannot export the modulus");
    blob.insert(blob.end(), modulus.begin(), modulus.end());
    return blob;
}

void Cipherer::SetRsaPrivateKeyPem(std::string_view pem) {
    ReadPem(pem, true); // refuse a bad key here rather than at the first handshake
    std::lock_guard lock(privateKeyMutex);
    privateKeyPem.assign(pem);
    // Raised under the same lock as the text, so that DecryptRsa copies a PEM and a version that
    // belong together.
    ++privateKeyVersion;
}

// The PEM is parsed on a thread's first call and again after the key was replaced; other calls
// reuse the thread's decoder. A call already past the version check finishes with the old key.
std::vector<uint8_t> Cipherer::DecryptRsa(std::span<const uint8_t> encrypted) {
    thread_local PkeyPtr decoder;
    thread_local int32_t decoderVersion = -1;
    if (!decoder || decoderVersion != privateKeyVersion.load()) {
        std::string pem;
        {
            // Held only for the copy; the slower parsing runs outside it and does not hold up
            // other threads.
            std::lock_guard lock(privateKeyMutex);
            pem = privateKeyPem;
            decoderVersion = privateKeyVersion.load();
        }
        if (pem.empty()) throw InvalidOperationException("No RSA private key is set");
        decoder = ReadPem(pem, true);
        ++generatedDecoders;
    }
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new(decoder.get(), nullptr));
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        FailCrypto("Cannot start the RSA decryption");
    std::size_t length = 0;
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &length, encrypted.data(), encrypted.size()) != 1)
        FailCrypto("RSA decryption failed");
    std::vector<uint8_t> out(length);
    if (EVP_PKEY_decrypt(ctx.get(), out.data(), &length, encrypted.data(), encrypted.size()) != 1)
        FailCrypto("RSA decryption failed");
    // The first call gave only an upper bound, the second the true length: a 48-byte secret leaves
    // 48 of the allocated bytes.
    out.resize(length);
    return out;
}

// Counted over all threads: two threads that both decrypt before and after one key change make 4.
int32_t Cipherer::GeneratedRsaDecoder() {
    return generatedDecoders.load();
}

} // namespace Tarnwick::Skarvo::Model::Net
