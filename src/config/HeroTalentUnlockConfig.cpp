/*
 * Applies the config-table macro to the rows that list hero talent unlocks.
 */
#include "config/HeroTalentUnlockConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::HeroTalentUnlockConfig)
