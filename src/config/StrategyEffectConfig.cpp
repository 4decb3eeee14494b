/*
 * Gives the strategy card effects their config table through the loader's macro.
 */
#include "config/StrategyEffectConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::StrategyEffectConfig)
