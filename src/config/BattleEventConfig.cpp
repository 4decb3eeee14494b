/*
 * Registers the config table that holds the battle event rows.
 */
#include "config/BattleEventConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::BattleEventConfig)
