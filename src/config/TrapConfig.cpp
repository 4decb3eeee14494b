/*
 * Gives the older battle's trap rows their config table through the loader's macro.
 */
#include "config/TrapConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::TrapConfig)
