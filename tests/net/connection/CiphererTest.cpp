/*
 * Checks the session cipher and the RSA handshake block by their sizes, round trips and refusals.
 * The cipher tests share a fixed key and IV, so their cipher text repeats from run to run, and
 * they compare against counting byte patterns that show a lost or shifted byte. Decryption is fed
 * in pieces and closed by a final call, which checks the padding and readies the cipher for the
 * next message. The RSA tests set the private key before decrypting with it, and also feed damaged
 * key blobs to the public key's constructor.
 */
#include "net/connection/Cipherer.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "net/connection/CryptographicException.h"
#include "tests/net/connection/LoopbackFixture.h"

namespace Tarnwick::Skarvo::Model::Net {
namespace {

// Counts up from start and wraps at 256: Bytes(3, 90) is 90, 91, 92.
std::vector<uint8_t> Bytes(std::size_t count, uint8_t start = 1) {
    std::vector<uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(start + i);
    return bytes;
}

// A 32-byte key and a 16-byte IV make up the 48 bytes that KeySet is expected to return.
void InitializeFixed(Cipherer& cipher) {
    const auto key = Bytes(32, 3);
    const auto iv = Bytes(16, 90);
    cipher.Initialize(std::span<const uint8_t>(key), std::span<const uint8_t>(iv));
}

// Feeds `cipher` in the given pieces and ends the message.
std::vector<uint8_t> DecryptInPieces(Cipherer& cipher, const std::vector<uint8_t>& bytes,
                                     const std::vector<std::size_t>& pieces) {
    // The pieces must add up to the whole message, as 5 + 7 + 4 = 16 does. The buffer has 32 spare
    // bytes and is cut to what was really written at the end.
    std::vector<uint8_t> out(bytes.size() + 32);
    std::size_t at = 0, written = 0;
    for (const std::size_t piece : pieces) {
        written += cipher.Decrypt(std::span<const uint8_t>(bytes.data() + at, piece), out.data() + written);
        at += piece;
    }
    written += cipher.DecryptFinal(out.data() + written);
    out.resize(written);
    return out;
}

TEST(CiphererTest, MessagesStartFromTheIvAndEndWithPadding) {
    Cipherer cipher;
    InitializeFixed(cipher);
    const auto plain = Bytes(15);
    const auto first = cipher.Encrypt(plain);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(cipher.Encrypt(plain), first) << "each message starts again from the IV";
    EXPECT_EQ(cipher.Encrypt(Bytes(32)).size(), 48u) << "a whole number of blocks gets a block of padding";
    EXPECT_EQ(cipher.Encrypt({}).size(), 16u);
}

TEST(CiphererTest, DecryptIsOneBlockBehindAndPiecesGiveTheSameResult) {
    Cipherer cipher;
    InitializeFixed(cipher);
    const auto answer = cipher.Encrypt(Bytes(15));
    EXPECT_EQ(DecryptInPieces(cipher, answer, {5, 7, 4}), Bytes(15));
    EXPECT_EQ(DecryptInPieces(cipher, answer, {16}), Bytes(15));

    const auto frame = cipher.Encrypt(Bytes(32));
    std::vector<uint8_t> out(80);
    // The first block is held back because it might be the last one, whose padding must not be
    // handed out. The three blocks thus release 0, 16 and 16 bytes, and the final call adds 0,
    // which makes the 32 plain bytes.
    EXPECT_EQ(cipher.Decrypt(std::span<const uint8_t>(frame.data(), 16), out.data()), 0u);
    EXPECT_EQ(cipher.Decrypt(std::span<const uint8_t>(frame.data() + 16, 16), out.data()), 16u);
    EXPECT_EQ(cipher.Decrypt(std::span<const uint8_t>(frame.data() + 32, 16), out.data() + 16), 16u);
    EXPECT_EQ(cipher.DecryptFinal(out.data() + 32), 0u) << "a block of pure padding releases nothing";
    out.resize(32);
    EXPECT_EQ(out, Bytes(32));
}

TEST(CiphererTest, RefusesMisuseAndBadPadding) {
    Cipherer fresh;
    EXPECT_THROW(fresh.KeySet(), InvalidOperationException);
    Cipherer cipher;
    InitializeFixed(cipher);
    EXPECT_EQ(cipher.KeySet().size(), 48u);
    const auto message = cipher.Encrypt(Bytes(20));
    std::vector<uint8_t> out(64);
    // Five bytes are no whole block, so ending the message here is a misuse and not a padding
    // failure; the two throw different exceptions.
    cipher.Decrypt(std::span<const uint8_t>(message.data(), 5), out.data());
    EXPECT_THROW(cipher.DecryptFinal(out.data()), InvalidOperationException);
    // The decryptor starts afresh after the refusal; a flipped last byte breaks the padding.
    auto broken = message;
    broken.back() ^= 0xFF;
    cipher.Decrypt(broken, out.data());
    EXPECT_THROW(cipher.DecryptFinal(out.data()), CryptographicException);
    // A padding failure must not spoil the next message either: the same object still reads the
    // intact one.
    EXPECT_EQ(DecryptInPieces(cipher, message, {message.size()}), Bytes(20));
}

TEST(CiphererTest, HandshakeBlockRoundTripsThroughTheKeyPair) {
    const auto pem = Testing::LocalPrivateKey();
    ASSERT_FALSE(pem.empty());
    Cipherer::SetRsaPrivateKeyPem(pem);
    const Cipherer::PublicKey key(Cipherer::PublicKey::BlobFromPem(pem));
    // 52 bytes is the length of the key blob that the connection's handshake sends.
    const auto blob = Bytes(52);
    const auto block = key.Encrypt(blob);
    EXPECT_EQ(block.size(), static_cast<std::size_t>(Cipherer::RsaBlockSize));
    EXPECT_NE(key.Encrypt(blob), block) << "PKCS#1 v1.5 padding is random";
    EXPECT_EQ(Cipherer::DecryptRsa(block), blob);
    EXPECT_GE(Cipherer::GeneratedRsaDecoder(), 1);
}

TEST(CiphererTest, KeyAssetMustBeA2048BitPublicKeyBlob) {
    const auto asset = Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR);
    EXPECT_EQ(asset.size(), 276u);
    EXPECT_NO_THROW(Cipherer::PublicKey{asset});
    auto wrongMagic = asset;
    wrongMagic[8] ^= 1;
    auto shortBlob = asset;
    shortBlob.resize(200);
    // One flipped bit, a blob cut from 276 to 200 bytes and an empty one must each be refused in
    // the constructor, before any use of the key.
    for (const auto& bad : {wrongMagic, shortBlob, std::vector<uint8_t>()})
        EXPECT_THROW(Cipherer::PublicKey{bad}, CryptographicException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::Net
