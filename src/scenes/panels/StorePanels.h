/// The popups of the silo and the storage.
#pragma once

class Object;
class UISiloStorage;
class UiUpgradeSiloStorage;

UISiloStorage& BuildUISiloStorage(Object& layer);
UiUpgradeSiloStorage& BuildUiUpgradeSiloStorage(Object& layer);
