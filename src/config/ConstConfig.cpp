/*
 * Instantiates the manager of ConstConfig and defines its shipped-table entry.
 */
#include "config/ConstConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::ConstConfig)
