/// Builds what may cover any screen: the splash, the loading overlay, the toast and the message box.
#pragma once

class Object;
class UIAnimation;

/// It is shown from the first frame on.
UIAnimation& AddSplash(Object& layer);
void AddLoadingOverlay(Object& layer);
void AddToast(Object& layer);
void AddMessageBox(Object& layer);
