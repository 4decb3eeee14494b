/*
 * Gives the trap skill rows their config table through the loader's macro.
 */
#include "config/TrapSkillConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::TrapSkillConfig)
