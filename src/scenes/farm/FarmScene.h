/// The farm, the scene "Level_2".
#pragma once

class Object;

void BuildFarmScene(Object& scene);
