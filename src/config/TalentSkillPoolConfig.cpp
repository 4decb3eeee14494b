/*
 * Gives the talent skill pools their config table through the loader's macro.
 */
#include "config/TalentSkillPoolConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::TalentSkillPoolConfig)
