/// The settings popup. Its switches and selectors look after themselves.
#pragma once

#include "ui/shell/Panel.h"

class UiSetting : public Panel {};
