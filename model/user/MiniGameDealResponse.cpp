#include "model/user/MiniGameDealResponse.h"
