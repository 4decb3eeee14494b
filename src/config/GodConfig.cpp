/*
 * Applies the config-table macro to GodConfig, whose rows add no fields.
 */
#include "config/GodConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::GodConfig)
