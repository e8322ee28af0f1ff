#include "support/in_memory_settings_store.h"
