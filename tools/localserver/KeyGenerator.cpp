// skarvo-keygen <private key PEM out> <public key asset out>: a fresh 2048-bit RSA key pair for local runs
// and tests. The private key stays in the build folder, readable by its owner alone (a new file each time,
// so an older key's looser mode is not kept); the asset is the public half in the blob layout the client's
// handshake reads.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "net/connection/Cipherer.h"

namespace {

// Writes `text` to a new file of mode 0600 in place of `path`.
bool WritePrivate(const char* path, const std::string& text) {
    ::unlink(path);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && written == text.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: skarvo-keygen <private key PEM out> <public key asset out>\n";
        return 2;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!key || !bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        std::cerr << "Key generation failed\n";
        return 1;
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    const std::string pem(data, static_cast<std::size_t>(length));
    try {
        const auto blob = Tarnwick::Skarvo::Model::Net::Cipherer::PublicKey::BlobFromPem(pem);
        if (!WritePrivate(argv[1], pem)) throw std::runtime_error("Cannot write the private key");
        std::ofstream publicOut(argv[2], std::ios::binary | std::ios::trunc);
        publicOut.write(reinterpret_cast<const char*>(blob.data()),
                        static_cast<std::streamsize>(blob.size()));
        if (!publicOut) throw std::runtime_error("Cannot write the public key");
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
