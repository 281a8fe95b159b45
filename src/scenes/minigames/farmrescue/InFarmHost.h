/// The in-farm host with its screen and its farm backdrop.
#pragma once

class Object;

void AddInFarmHost(Object& scene);
