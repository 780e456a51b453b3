// Only the balancing tool reads the rules, but every program that loads the shipped assets must
// know their type: including the header here registers it with the game's library.
#include "game/bot/BalanceRulesDef.h"
