#include "model/user/ChatMessage.h"
