/*
 * Registers the config table for the chess mode's mission rows.
 */
#include "config/ChessBattleMissionConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::ChessBattleMissionConfig)
