/*
 * Applies the config-table macro to GuildConfig, whose rows add no fields.
 */
#include "config/GuildConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::GuildConfig)
