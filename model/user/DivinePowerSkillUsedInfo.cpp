#include "model/user/DivinePowerSkillUsedInfo.h"
