/*
 * Instantiates the manager of EnemyPoolConfig and defines its shipped-table entry.
 */
#include "config/EnemyPoolConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::EnemyPoolConfig)
