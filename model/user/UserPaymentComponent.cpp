#include "model/user/UserPaymentComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {} // namespace Tarnwick::Skarvo::Model::UserComponents
