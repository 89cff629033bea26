#pragma once

// The connection's cipher: one AES-256-CBC key and IV made by the client for the connection, used for
// every message in both directions (each message starts again from the IV and ends with PKCS#7 padding),
// and the RSA steps of the key handshake. OpenSSL stays inside Cipherer.cpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo::Model::Net {

class Cipherer {
public:
    // The protocol marker that opens the key blob, the handshake answer and every frame header.
    static constexpr int32_t HeaderMarker = 0x4F56524B; // "KRVO" little-endian
    static constexpr int32_t RsaBlockSize = 256;
    static constexpr int32_t KeySetSize = 48;
    static constexpr std::size_t BlockSize = 16;
    // HeaderMarker in little-endian byte order.
    static const std::array<uint8_t, 4>& HeaderBytes();

    Cipherer();
    ~Cipherer();
    Cipherer(const Cipherer&) = delete;
    Cipherer& operator=(const Cipherer&) = delete;

    // A fresh key and IV from the cryptographic random source.
    void Initialize();
    // The given key (32 bytes) and IV (16 bytes); an absent one is made from the random source.
    void Initialize(std::optional<std::span<const uint8_t>> key, std::optional<std::span<const uint8_t>> iv);
    // Key = 32 bytes of keySet from offset, IV = the 16 after them.
    void Initialize(std::span<const uint8_t> keySet, std::size_t offset);
    bool Initialized() const;
    // Key then IV; fails with InvalidOperationException before Initialize.
    std::vector<uint8_t> KeySet() const;

    // The whole range as one message with its padded final block.
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> input);
    // Encrypts into `output` (resized); the encryptor stands at the IV again afterwards.
    void Encrypt(std::span<const uint8_t> input, std::vector<uint8_t>& output);
    // Feeds cipher text that may start or end inside a block; writes what the decryptor releases (one
    // block behind the input) at `output` and returns its length. `output` must hold input.size() + 16.
    std::size_t Decrypt(std::span<const uint8_t> input, uint8_t* output);
    // Ends the current message: checks and strips the padding of the kept block, writes 0 to 15 bytes.
    // The decryptor then starts afresh, also when it fails.
    // Fails with InvalidOperationException when an incomplete block is pending, and with
    // CryptographicException on bad padding.
    std::size_t DecryptFinal(uint8_t* output);
    // Bytes of the current message fed but not yet released (the kept block plus pending bytes).
    bool InsideMessage() const;

    // The client's half of the handshake: PKCS#1 v1.5 encryption with a public key in the PUBLICKEYBLOB
    // layout (BLOBHEADER, RSAPUBKEY, modulus little-endian). Key blobs that are not a 2048-bit RSA public
    // key fail with CryptographicException.
    class PublicKey {
    public:
        explicit PublicKey(std::span<const uint8_t> publicKeyBlob);
        ~PublicKey();
        PublicKey(const PublicKey&) = delete;
        PublicKey& operator=(const PublicKey&) = delete;
        std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain) const;
        // The PUBLICKEYBLOB of a PEM public or private key (the build's key generator and the local server).
        static std::vector<uint8_t> BlobFromPem(std::string_view pem);

    private:
        struct Impl;
        std::unique_ptr<Impl> impl;
    };

    // The server's half: PKCS#1 v1.5 decryption with a PEM private key. Each thread keeps its own key
    // object; GeneratedRsaDecoder counts how many were made.
    static void SetRsaPrivateKeyPem(std::string_view pem);
    static std::vector<uint8_t> DecryptRsa(std::span<const uint8_t> encrypted);
    static int32_t GeneratedRsaDecoder();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Model::Net
