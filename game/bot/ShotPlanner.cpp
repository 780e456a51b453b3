#include "game/bot/ShotPlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"

namespace game {
namespace {

// The catching half-size of a tongue collider across and up, as it stands.
engine::Vector3 HalfSize(const engine::Collider* collider) {
    if (!collider) return {};
    return collider->WorldShape(collider->transform().lossyScale()).halfExtents;
}

}  // namespace

TongueShape TongueShape::Of(const TongueDef& def, const Eater& eater, const Tongue& tongue) {
    const float frame = engine::Time::unscaledDeltaTime > 0 ? engine::Time::unscaledDeltaTime : 1.0f / 60.0f;
    const engine::Transform& t = tongue.transform();
    TongueShape shape;
    shape.root = t.position();
    shape.forward = t.forward();
    shape.right = t.right();
    shape.up = t.up();
    engine::Vector3 half = HalfSize(tongue.collider.get());
    if (eater.OnFire) half = engine::Vector3::Max(half, HalfSize(tongue.fireCollider.get()));
    shape.halfWidth = half.x;
    shape.halfHeight = half.y;
    shape.reach = eater.rankDef.maxTongueLenght + (eater.OnFire ? def.fireModeAddLenght : 0.0f);
    shape.outStep = def.rollOutSpeed * frame;
    shape.inStep = def.rollInSpeed * frame;
    shape.frameTime = frame;
    shape.slowFrameTime = frame * def.timeScale;
    shape.now = engine::Time::time;
    shape.onFire = eater.OnFire;
    return shape;
}

namespace {

bool IsFood(const TrackedEatable& item) {
    return !item.deadly && item.catchable && (item.type == EatableType::GOOD || item.type == EatableType::CURRENCY);
}

// Deadly and taken on the way out; only deadly items that are not plain bad ones (the final
// wall's pieces) are taken on the way back as well.
bool DangerOut(const TrackedEatable& item) { return item.deadly && item.catchable; }
bool DangerIn(const TrackedEatable& item) { return DangerOut(item) && item.type != EatableType::BAD; }

int32_t CountOf(const std::vector<char>& caught) {
    return static_cast<int32_t>(std::count(caught.begin(), caught.end(), 1));
}

}  // namespace

void ShotPlanner::Prepare(const TongueShape& shape, const std::vector<TrackedEatable>& items, float dangerMargin,
                          float catchMargin) {
    shape_ = shape;
    dangerMargin_ = dangerMargin;
    catchMargin_ = catchMargin;
    items_.clear();
    // Most items are out of reach for the whole shot, whatever their course: leave them out.
    const float time = LongestShotTime();
    const float margin = std::max(dangerMargin, 0.0f);
    for (const TrackedEatable& item : items) {
        // Turning items cover a little more than their chord speed says; a quarter more is plenty.
        const float travel = 1.25f * item.velocity.magnitude() * time;
        if (Touches(item, shape.now, shape.reach, margin + travel)) items_.push_back(&item);
    }
}

float ShotPlanner::LongestShotTime() const {
    const float back = shape_.inStep > 0 ? std::ceil(shape_.reach / shape_.inStep) : 0.0f;
    return RollOutTime(MaxRollOutFrames()) - shape_.now + back * shape_.frameTime;
}

int32_t ShotPlanner::MaxRollOutFrames() const {
    if (shape_.outStep <= 0 || shape_.reach <= 0) return 0;
    return static_cast<int32_t>(std::ceil(shape_.reach / shape_.outStep - 1e-4f));
}

float ShotPlanner::RollOutTime(int32_t frame) const {
    // The press reaches the game next frame, still at normal speed; then each step is slow.
    return shape_.now + shape_.frameTime + static_cast<float>(frame) * shape_.slowFrameTime;
}

bool ShotPlanner::Touches(const TrackedEatable& item, float gameTime, float length, float margin) const {
    const engine::Vector3 d = item.PositionAt(gameTime) - shape_.root;
    const float x = engine::Vector3::Dot(d, shape_.right);
    const float y = engine::Vector3::Dot(d, shape_.up);
    const float z = engine::Vector3::Dot(d, shape_.forward);
    // Distance from the item's centre to the tongue's box, from the mouth to the tip.
    const float dx = std::max(std::fabs(x) - shape_.halfWidth, 0.0f);
    const float dy = std::max(std::fabs(y) - shape_.halfHeight, 0.0f);
    const float dz = std::max({-z, z - length, 0.0f});
    const float reach = std::max(item.radius + margin, 0.0f);
    return dx * dx + dy * dy + dz * dz < reach * reach;
}

bool ShotPlanner::Clear(float gameTime, float length) const {
    if (shape_.onFire) return true;
    return std::none_of(items_.begin(), items_.end(), [&](const TrackedEatable* item) {
        return DangerOut(*item) && Touches(*item, gameTime, length, dangerMargin_);
    });
}

bool ShotPlanner::RollIn(int32_t rollOutFrames, float length, std::vector<char>& caught) const {
    const float start = RollOutTime(rollOutFrames);
    for (int32_t frame = 1; length - static_cast<float>(frame) * shape_.inStep > 0; ++frame) {
        const float tongue = length - static_cast<float>(frame) * shape_.inStep;
        const float time = start + static_cast<float>(frame) * shape_.frameTime;
        for (size_t i = 0; i < items_.size(); ++i) {
            const TrackedEatable& item = *items_[i];
            if (!shape_.onFire && DangerIn(item) && Touches(item, time, tongue, dangerMargin_)) return false;
            if (!caught[i] && IsFood(item) && Touches(item, time, tongue, -catchMargin_)) caught[i] = 1;
        }
    }
    return true;
}

const std::vector<ShotPlan>& ShotPlanner::SafePlans() {
    plans_.clear();
    caughtOut_.assign(items_.size(), 0);
    const int32_t maxFrames = MaxRollOutFrames();
    for (int32_t frame = 1; frame <= maxFrames; ++frame) {
        const float length = std::min(static_cast<float>(frame) * shape_.outStep, shape_.reach);
        const float time = RollOutTime(frame);
        // A touch on the way out is a touch for every longer shot too.
        if (!Clear(time, length)) break;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (IsFood(*items_[i]) && Touches(*items_[i], time, length, -catchMargin_)) caughtOut_[i] = 1;
        }
        if (shape_.onFire && frame < maxFrames) continue;
        caught_.assign(caughtOut_.begin(), caughtOut_.end());
        if (!RollIn(frame, length, caught_)) continue;
        plans_.push_back({frame, length, CountOf(caught_)});
    }
    return plans_;
}

std::optional<ShotPlan> ShotPlanner::BestPlan(bool stuck) {
    const std::vector<ShotPlan>& plans = SafePlans();
    const ShotPlan* best = nullptr;
    for (const ShotPlan& plan : plans) {
        if (plan.catches > 0 && (!best || plan.catches > best->catches)) best = &plan;
    }
    if (best) return *best;
    if (stuck && !plans.empty()) return plans.back();
    return std::nullopt;
}

}  // namespace game
