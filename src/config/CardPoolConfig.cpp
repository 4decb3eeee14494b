/*
 * Registers the config table for the card pool rows.
 */
#include "config/CardPoolConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::CardPoolConfig)
