#include "model/user/UserTroopFormationComponent.h"
