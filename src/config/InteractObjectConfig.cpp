/*
 * Applies the config-table macro to the rows of interactive battlefield objects.
 */
#include "config/InteractObjectConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::InteractObjectConfig)
