#pragma once
// A fresh engine per test, with the built resource root, no data folder and a quiet log.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        eng::EngineConfig cfg;
        cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
        engine = std::make_unique<eng::Engine>(cfg);
    }
    void TearDown() override {
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    eng::World& world() { return engine->world(); }
    eng::Services& services() { return engine->services(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }

    std::unique_ptr<eng::Engine> engine;
};
