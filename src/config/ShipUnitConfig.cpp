/*
 * Ship rows are plain data, so only the table macro is needed.
 */
#include "config/ShipUnitConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::ShipUnitConfig)
