/*
 * Registers the config table for the city event rows.
 */
#include "config/CityEventConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::CityEventConfig)
