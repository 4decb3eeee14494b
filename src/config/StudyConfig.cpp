/*
 * Gives the ship study rows their config table through the loader's macro.
 */
#include "config/StudyConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::StudyConfig)
