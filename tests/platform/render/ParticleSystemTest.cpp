// Particle systems age in game time: bursts, emission, gravity, stopping, freezing and self-removal.
#include "support/EngineFixture.h"

#include "platform/render/ParticleSystem.h"

#include <cmath>

namespace {

// Runs particle systems inside a live engine and checks the particle list they hold after a given
// stretch of game time. A test creates its object inactive, sets the component's fields and then
// activates the object, because activation starts play and fires the burst with whatever settings
// it finds. RunSeconds then moves the game on, and the test reads the particles along with three
// states that end at different times. Emitting ends with the duration unless the system loops,
// playing goes on while emitted particles still fly, and after Stop a system can be alive without
// playing.
class ParticleSystemTest : public EngineFixture {
protected:
  // Built inactive with its settings, then switched on, which plays it.
  ParticleSystem* MakeBurst(int count, float lifetime, const glm::vec3& position = {}) {
    SceneObject* object = engine.CreateObject("Sparks", nullptr, false);
    // Must come before SetActive: the burst takes its start position from the object at the moment
    // it fires.
    object->SetPosition(position);
    auto* system = object->AddComponent<ParticleSystem>();
    system->burstCount = count;
    system->lifetime = lifetime;
    object->SetActive(true);
    return system;
  }
};

TEST_F(ParticleSystemTest, BurstAgesAndDiesInGameTime) {
  ParticleSystem* sparks = MakeBurst(10, 0.5f, {1, 2, 3});
  ASSERT_EQ(sparks->Particles().size(), 10u);
  EXPECT_EQ(sparks->Particles()[0].position, glm::vec3(1, 2, 3)) << "particles start at the object";
  EXPECT_TRUE(sparks->IsPlaying());

  RunSeconds(0.25);
  ASSERT_EQ(sparks->Particles().size(), 10u);
  // The start speed is read from the component, so the check holds whatever its default is: after
  // 0.25 s each particle is a quarter of that speed away from the start.
  for (const Particle& particle : sparks->Particles()) {
    EXPECT_NEAR(particle.age, 0.25f, 1e-4);
    EXPECT_NEAR(glm::length(particle.position - glm::vec3(1, 2, 3)), 0.25f * sparks->startSpeed, 1e-3)
        << "without gravity a particle flies straight at its start speed";
  }
  EXPECT_TRUE(sparks->IsAlive());

  RunSeconds(0.3);
  EXPECT_TRUE(sparks->Particles().empty()) << "expected none left after 0.55 s of a 0.5 s life";
  EXPECT_FALSE(sparks->IsAlive());
  EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(ParticleSystemTest, FrozenAtTimeScaleZero) {
  ParticleSystem* sparks = MakeBurst(5, 0.5f);
  RunSeconds(0.25);
  // Held by value, because the particle list goes on changing as the engine runs.
  const glm::vec3 before = sparks->Particles()[0].position;
  engine.Time().SetTimeScale(0.0f);
  // Ten lifetimes pass on the unscaled clock, so particles that aged in real time would all be
  // gone.
  RunSeconds(5.0);
  ASSERT_EQ(sparks->Particles().size(), 5u) << "expected the particles to hang still while the game is frozen";
  EXPECT_NEAR(sparks->Particles()[0].age, 0.25f, 1e-4);
  EXPECT_EQ(sparks->Particles()[0].position, before);
  engine.Time().SetTimeScale(1.0f);
  // Ageing resumes from 0.25 s, so 0.3 s more makes 0.55 s and passes the 0.5 s life.
  RunSeconds(0.3);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticleSystemTest, GravityPullsAndSpreadZeroFliesAlongUp) {
  SceneObject* object = engine.CreateObject("Fountain", nullptr, false);
  object->SetEulerAngles({0, 0, -90});  // up turned to +X
  auto* fountain = object->AddComponent<ParticleSystem>();
  fountain->burstCount = 3;
  // With no spread every particle leaves in exactly the same direction, which lets the loop below
  // check each velocity and not just an average.
  fountain->spreadAngle = 0.0f;
  fountain->startSpeed = 10.0f;
  fountain->gravity = 6.0f;
  object->SetActive(true);
  ASSERT_EQ(fountain->Particles().size(), 3u);
  for (const Particle& particle : fountain->Particles()) {
    EXPECT_NEAR(particle.velocity.x, 10.0f, 1e-4) << "expected the burst along the object's up";
    EXPECT_NEAR(particle.velocity.y, 0.0f, 1e-4);
  }
  RunSeconds(0.5);
  // The burst left level, so the fall speed is gravity alone: 0 - 6 × 0.5 = -3.
  EXPECT_NEAR(fountain->Particles()[0].velocity.y, -3.0f, 1e-3) << "expected 0.5 s of 6 units/s2 downward";
  // Only the sign is checked, since the exact drop depends on how the motion is stepped.
  EXPECT_LT(fountain->Particles()[0].position.y, 0.0f);
}

TEST_F(ParticleSystemTest, EmissionRateEmitsOverTheDurationOnly) {
  SceneObject* object = engine.CreateObject("Confetti", nullptr, false);
  auto* confetti = object->AddComponent<ParticleSystem>();
  // No burst, so the list holds nothing but what the emission rate brought.
  confetti->burstCount = 0;
  confetti->emissionRate = 30.0f;
  confetti->duration = 1.0f;
  // Longer than the 4.5 s the whole test runs, so no particle dies and the list's size is the
  // total emitted so far.
  confetti->lifetime = 10.0f;
  object->SetActive(true);
  RunSeconds(0.5);
  // 30 × 0.5 = 15, give or take the one particle that may fall on either side of the last frame.
  EXPECT_NEAR(static_cast<double>(confetti->Particles().size()), 15.0, 1.0);
  EXPECT_TRUE(confetti->IsEmitting());
  RunSeconds(1.0);
  EXPECT_EQ(confetti->Particles().size(), 30u) << "expected 30 a second for exactly 1 s";
  EXPECT_FALSE(confetti->IsEmitting());
  EXPECT_TRUE(confetti->IsPlaying()) << "playing while what it emitted still flies";

  confetti->looping = true;
  // Play begins a new run without clearing the 30 particles in flight, hence 30 + 30 × 3 = 120
  // below.
  confetti->Play();
  RunSeconds(3.0);
  EXPECT_TRUE(confetti->IsEmitting()) << "a looping system emits for ever";
  EXPECT_EQ(confetti->Particles().size(), 120u) << "the first 30 still fly, and 90 more came in 3 s";
}

TEST_F(ParticleSystemTest, StopLetsFlyingParticlesLiveOut) {
  SceneObject* object = engine.CreateObject("Smoke", nullptr, false);
  auto* smoke = object->AddComponent<ParticleSystem>();
  smoke->looping = true;
  smoke->emissionRate = 20.0f;
  smoke->lifetime = 0.5f;
  object->SetActive(true);
  RunSeconds(1.0);
  smoke->Stop();
  EXPECT_FALSE(smoke->IsPlaying());
  EXPECT_TRUE(smoke->IsAlive()) << "expected the particles already out to fly on";
  // Longer than the 0.5 s life, so even a particle emitted just before Stop has died.
  RunSeconds(0.6);
  EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(ParticleSystemTest, SwitchingOffClearsAndOnPlaysAgain) {
  ParticleSystem* sparks = MakeBurst(8, 1.0f);
  sparks->Object().SetActive(false);
  EXPECT_TRUE(sparks->Particles().empty());
  EXPECT_FALSE(sparks->IsPlaying());
  sparks->Play();
  EXPECT_TRUE(sparks->Particles().empty()) << "expected Play refused while switched off";
  sparks->Object().SetActive(true);
  // Exactly one burst: a refused Play that was merely put off would make it 16.
  EXPECT_EQ(sparks->Particles().size(), 8u);
}

TEST_F(ParticleSystemTest, DestroysItsObjectWhenDoneIfAsked) {
  ParticleSystem* kept = MakeBurst(4, 0.2f);
  // A Ref can be asked whether its object still exists; a plain pointer to a destroyed object
  // could not be used for that.
  Ref<SceneObject> keptObject = &kept->Object();
  SceneObject* object = engine.CreateObject("HitParticle", nullptr, false);
  auto* hit = object->AddComponent<ParticleSystem>();
  hit->lifetime = 0.2f;
  hit->destroyWhenDone = true;
  object->SetActive(true);
  Ref<SceneObject> hitObject = object;

  RunSeconds(0.1);
  EXPECT_TRUE(hitObject.IsSet());
  // At 0.3 s the particles of both systems have outlived their 0.2 s, so the flag alone decides
  // which object goes.
  RunSeconds(0.2);
  EXPECT_FALSE(hitObject.IsSet()) << "expected the object gone once its particles died";
  EXPECT_TRUE(keptObject.IsSet()) << "without the flag the object stays";
}

TEST_F(ParticleSystemTest, CopyStartsWithNoParticlesOfTheOriginal) {
  ParticleSystem* original = MakeBurst(6, 1.0f);
  // Switched off before copying, or the copy would fire a burst of its own and its list would not
  // be empty. The original has already played and keeps its particles.
  original->playOnEnable = false;
  SceneObject* copy = engine.Copy(original->Object());
  auto* copied = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->Particles().empty());
  EXPECT_EQ(copied->burstCount, 6);
  // Moved before Play, so that the burst shows the copy using its own object's position and not
  // the original's.
  copy->SetPosition({0, 0, 5});
  copied->Play();
  ASSERT_EQ(copied->Particles().size(), 6u);
  EXPECT_EQ(copied->Particles()[0].position, glm::vec3(0, 0, 5));
  EXPECT_EQ(original->Particles().size(), 6u);
}

}  // namespace

namespace {

TEST_F(ParticleSystemTest, EachParticleTakesAPaletteColourAndGrowsOverItsLife) {
  SceneObject* object = engine.CreateObject("Confetti", nullptr, false);
  auto* confetti = object->AddComponent<ParticleSystem>();
  confetti->burstCount = 60;
  confetti->lifetime = 1.0f;
  confetti->startSize = 0.2f;
  confetti->endSizeScale = 3.0f;
  confetti->drag = 2.0f;
  confetti->maxSpin = 90.0f;
  confetti->palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  object->SetActive(true);
  int seen[3] = {0, 0, 0};
  // The palette's colours differ, so a particle matches one entry at most, and a sum of 60 means
  // that each matched.
  for (const Particle& particle : confetti->Particles())
    for (int c = 0; c < 3; ++c) seen[c] += particle.color == confetti->palette[static_cast<std::size_t>(c)];
  EXPECT_EQ(seen[0] + seen[1] + seen[2], 60) << "expected every particle in a colour of the palette";
  // An even mix would give 20 of each; the low bound leaves room for chance.
  for (const int count : seen) EXPECT_GT(count, 5) << "expected the colours mixed";
  EXPECT_FLOAT_EQ(confetti->SizeAt(0.0f), 0.2f);
  // Halfway through life the scale is halfway from 1 to 3, so 0.2 × 2 = 0.4; at the end it is 0.2
  // × 3 = 0.6.
  EXPECT_FLOAT_EQ(confetti->SizeAt(0.5f), 0.4f);
  EXPECT_FLOAT_EQ(confetti->SizeAt(1.0f), 0.6f);

  const float speedBefore = glm::length(confetti->Particles()[0].velocity);
  RunSeconds(0.5);
  // exp(-2 × 0.5) leaves about 37 % of the speed. Index 0 is still the same particle, as none dies
  // within the 1 s life.
  EXPECT_NEAR(glm::length(confetti->Particles()[0].velocity), speedBefore * std::exp(-1.0f), 0.05f * speedBefore)
      << "expected drag 2 to take the speed down by e after 0.5 s";
  // The limit is set in degrees but spin is kept in radians, and it may turn either way, hence the
  // absolute value.
  for (const Particle& particle : confetti->Particles())
    EXPECT_LE(std::abs(particle.spin), glm::radians(90.0f) + 1e-4f);
}

TEST_F(ParticleSystemTest, ACosmeticSystemEmitsNothingWhereNothingIsDrawn) {
  // The fixture's renderer draws no pictures, as in a headless run.
  SceneObject* object = engine.CreateObject("Dust", nullptr, false);
  auto* dust = object->AddComponent<ParticleSystem>();
  dust->cosmetic = true;
  dust->looping = true;
  dust->emissionRate = 30.0f;
  object->SetActive(true);
  RunSeconds(1.0);
  EXPECT_TRUE(dust->Particles().empty());
  // The playing state must not depend on drawing, so code that waits on it acts the same in a
  // headless run.
  EXPECT_TRUE(dust->IsEmitting()) << "expected it to play as ever, only without particles";
}

}  // namespace
