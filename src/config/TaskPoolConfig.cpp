/*
 * Gives the task pool rows their config table through the loader's macro.
 */
#include "config/TaskPoolConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::TaskPoolConfig)
