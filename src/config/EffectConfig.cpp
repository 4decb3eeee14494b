/*
 * Instantiates the manager of EffectConfig and defines its shipped-table entry.
 */
#include "config/EffectConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::EffectConfig)
