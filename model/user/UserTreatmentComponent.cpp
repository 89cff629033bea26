#include "model/user/UserTreatmentComponent.h"
