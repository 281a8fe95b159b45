/// The popups of the silo and the storage.
#pragma once

class Object;
class UISiloStorage;

UISiloStorage& AddUISiloStorage(Object& layer);
