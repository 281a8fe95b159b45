#include "framework/events/DispatcherType.h"
