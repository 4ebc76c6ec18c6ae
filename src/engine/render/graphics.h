#pragma once

#include "engine/anim/animator_library.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/particle_effect.h"
#include "engine/render/screen.h"

namespace muster {

/// The objects behind the drawing facades. None of them needs a GL context; make one before the world.
struct Graphics {
    explicit Graphics(int width = 1280, int height = 720) : screen(width, height) {}

    Screen screen;
    ModelLibrary models;
    AnimatorLibrary animators;
    EffectLibrary effects;
    QualitySettings quality;
};

}  // namespace muster
