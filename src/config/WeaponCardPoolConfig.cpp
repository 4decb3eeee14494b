/*
 * Gives the weapon card pools their config table through the loader's macro.
 */
#include "config/WeaponCardPoolConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::WeaponCardPoolConfig)
