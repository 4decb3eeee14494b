-- The entry module of the card scripts. The game runs it once, when the first card with a script
-- is summarised, and from then on asks the function below for the summary of every scripted card.
--
-- A summary is a plain table with any of these members; absent ones keep their defaults:
--   damage          integer, negative heals (a fraction is cut toward zero)
--   isMagic         boolean
--   bpDamage        integer
--   addBuffs        list of { buffId = id, duration = layers }, made into buffs by the game
--   removeBuffs     list of { buffId = id, duration = layers }
--   actionFlags     list of action flag numbers
--   elementChange   integer
--   weatherReplace  weather id, 0 for none
--   mpchange        integer
--   extraCritical   number, added critical chance
--   isCritical      boolean
--
-- A card's own script is the module "battle.<name>" (file Lua/battle/<name>.lua). It runs once,
-- the first time one of its cards is summarised; it works through state or functions that this
-- function consults. No shipped skill has a script yet, so every summary is empty.
--
-- Scripts have no io, os or debug library and no pattern matching (string.find, match, gmatch and
-- gsub are left out). A script that fails (an error, past its instruction budget or the memory
-- cap) fails that use of its card; the battle goes on.
function getCardEffectSimpleInfo(actorGuid, targetGuid)
    return {}
end
