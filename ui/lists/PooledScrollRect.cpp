#include "ui/lists/PooledScrollRect.h"

namespace Tarnwick::Skarvo::Client {

// The plain list is made once here, so that its code is checked with the library.
template class PooledScrollRect<std::any, ListElement<>>;

} // namespace Tarnwick::Skarvo::Client
