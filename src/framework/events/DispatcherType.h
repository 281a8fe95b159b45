/// The phases of a post, in the order in which their listeners are called.
#pragma once

enum class DispatcherType { Early = 0, Normal = 1, Late = 2 };
