/// The factory's queue, a bar along the bottom of the screen.
#pragma once

class Object;
class UIFactory;

UIFactory& BuildUIFactory(Object& layer);
