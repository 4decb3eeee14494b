/*
 * Registers the config tables for expedition areas and their cell patterns.
 */
#include "config/AreaConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::AreaConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::AreaCellConfig)
