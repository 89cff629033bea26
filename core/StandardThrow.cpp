/*
 * Puts the throw expressions behind plain functions, so a caller needs no exception class. The key
 * templates of the header end in the two Named functions, which choose between an error with the
 * key's text and one without it.
 */
#include "core/StandardThrow.h"

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Detail {

void ThrowArgument(const std::string& message) {
    throw ArgumentException(message);
}
void ThrowArgumentOutOfRange() {
    throw ArgumentOutOfRangeException();
}
void ThrowArgumentOutOfRange(const std::string& message) {
    throw ArgumentOutOfRangeException(message);
}
void ThrowInvalidOperation(const std::string& message) {
    throw InvalidOperationException(message);
}
void ThrowCollectionModified() {
    throw InvalidOperationException::CollectionModified();
}
void ThrowEnumerationOutside() {
    throw InvalidOperationException::EnumerationOutside();
}
void ThrowNotSupported() {
    throw NotSupportedException();
}
void ThrowNullReference() {
    throw NullReferenceException();
}
void ThrowInvalidCast() {
    throw InvalidCastException();
}
void ThrowDestinationTooShort() {
    throw DestinationTooShort();
}

// The text is read before the throw leaves this function, while the calling template's local
// string still exists.
void ThrowKeyNotFoundNamed(const std::string* keyText) {
    if (keyText) throw KeyNotFound(*keyText);
    throw KeyNotFoundException();
}

void ThrowDuplicateKeyNamed(const std::string* keyText) {
    // Meets none of the conditions of IsDescribable, so DuplicateKey receives a key that has no
    // text.
    struct Unnamed {};
    if (keyText) throw DuplicateKey(*keyText);
    throw DuplicateKey(Unnamed{});
}

} // namespace Tarnwick::Skarvo::Detail
