/*
 * Applies the loader's table macro to chapters, story tasks, messages and missions.
 */
#include "config/StoryTaskConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::StoryConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::StoryTaskConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::MessageConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::MissionConfig)
