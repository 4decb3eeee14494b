/*
 * Gives the city building rows their config table through the loader's macro.
 */
#include "config/WorldBuildingConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::WorldBuildingConfig)
