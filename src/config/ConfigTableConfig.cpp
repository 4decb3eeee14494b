#include "config/ConfigTableConfig.h"

#include "config/ConfigLoader.h"

// Registered like the game's tables so that it ships and loads with them, although only the
// developers' tools read it.
VARNOK_CONFIG_TABLE(Varnok::Config::ConfigTableConfig)
