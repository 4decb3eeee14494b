/*
 * Instantiates the configuration table that loads the world map places.
 */
#include "config/WorldMapConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::WorldMapConfig)
