/*
 * Builds the city under its own object when the component is created. The layout is computed
 * first, and ground, blocks, lamps and traffic are then made from it, so nothing here decides
 * where things go beyond the ground's own slabs. Traffic takes two passes, because markers point
 * at one another. The reflected fields carry the plan and its colours in, and the land's corners
 * and the traffic counts out.
 */
#include "content/prefabs/city_plan.h"

#include <cmath>

#include "content/prefabs/city_pieces.h"
#include "content/prefabs/city_textures.h"
#include "game/traffic/wave_system.h"
#include "platform/core/type_registry.h"
#include "platform/minimap/minimap_area.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace vorn::content {

VORN_REGISTER_COMPONENT(CityPlan);

namespace {

// The index wraps round the palette, so callers may pass numbers larger than it: index 5 in a
// palette of 3 gives colour 2. An empty palette gives the fallback.
Color colorOf(const std::vector<Vec3>& palette, int i, Color fallback) {
  if (palette.empty()) return fallback;
  const Vec3& c = palette[static_cast<size_t>(i) % palette.size()];
  return Color(c.x, c.y, c.z, 1);
}

void onMap(GameObject& obj, Vec2 size, Color c, int order) {
  auto& area = obj.addComponent<MinimapArea>();
  area.size = size;
  area.color = c;
  area.order = order;
}

// A stable pick for things placed without the plan's random draws (tree sizes and leaf tones).
float hashed(Vec3 p) {
  // Positions are rounded to 0.1 m first, so tiny float differences rarely change the pick, and
  // height plays no part. The result runs from 0 to 0.999, which keeps `hashed(p) * 7` below 7.
  uint32_t h = static_cast<uint32_t>(std::lround(p.x * 10)) * 73856093u ^ static_cast<uint32_t>(std::lround(p.z * 10)) * 19349663u;
  return static_cast<float>(h % 1000u) / 1000.0f;
}

// The street tile for a plan; painted once per look and kept (painting it takes milliseconds).
std::shared_ptr<Texture> streetTexture(World& world, const StreetLook& look) {
  static StreetLook last;
  static std::shared_ptr<Texture> painted;
  // A field that changes the painted picture has to be compared here, or a plan differing in that
  // field alone would get the previous plan's tile.
  auto same = [](const StreetLook& a, const StreetLook& b) {
    return a.pitch == b.pitch && a.streetWidth == b.streetWidth && a.laneOffset == b.laneOffset &&
           a.asphalt == b.asphalt && a.marks == b.marks && a.pixels == b.pixels;
  };
  if (!painted || !same(last, look)) {
    painted = paintStreetTile(look);
    last = look;
  }
  // Done on cached calls too, since the kept tile may have been painted for another world and this
  // one still needs it under its name.
  world.addAsset<Texture>(kStreetTexture, painted);
  return painted;
}

}  // namespace

// The flag makes a repeated call harmless: without it a second city would be built over the first.
void CityPlan::onCreate() {
  if (built_) return;
  built_ = true;
  world().buildScope([&] { build(); });
}

void CityPlan::build() {
  // The layout draws colour indices, so it needs the palette sizes before it runs. An empty
  // palette still yields index 0, which colorOf then turns into its fallback.
  plan.wallColors = static_cast<int>(wallColors.size());
  plan.roofColors = static_cast<int>(roofColors.size());
  layout_ = layOutCity(plan);
  for (const std::string& p : layout_.problems) logLine("City plan of '", gameObject().path(), "': ", p);
  landMin_ = layout_.land.min();
  landMax_ = layout_.land.max();
  GameObject& city = gameObject();
  buildGround(city);
  GameObject& blocks = world().createObject("Blocks", &city.transform());
  for (const Block& b : layout_.blocks) buildBlock(blocks, b);
  GameObject& lamps = world().createObject("Lamps", &city.transform());
  for (const Lamp& l : layout_.lamps) lamp(world(), lamps, l, lampColor);
  buildTraffic(city);
}

// Neighbouring slabs are kept from sharing planes: the street box stops 0.05 short of the land's
// edge, so its sides lie inside the quay's. The quay goes down to `deep`, half a metre under the
// water's surface, which leaves no gap at the waterline.
void CityPlan::buildGround(GameObject& city) {
  const Vec2 pitch = plan.pitch();
  const Vec3 lo = layout_.land.min(), hi = layout_.land.max();
  const float y = plan.origin.y, kerb = y + plan.kerbHeight, deep = y - plan.waterDepth - 0.5f;
  StreetLook look{pitch, plan.streetWidth, plan.laneOffset, asphaltColor, laneMarkColor};
  streetTexture(world(), look);
  // The streets: one box of whole tiles, so a crossing lands on every crossing.
  GameObject& ground = slab(world(), city, "Ground", Vec3(lo.x + 0.05f, y - 1, lo.z + 0.05f),
                            Vec3(hi.x - 0.05f, y, hi.z - 0.05f), {Color(1, 1, 1, 1), kStreetTexture, 0, true, false, 2});
  auto* r = ground.getComponent<MeshRenderer>();
  // The slab was given no tile size, so the repeats are set here, z first. The default land is 540
  // m each way with a pitch of 60, giving 9 by 9 tiles. The land starts half a pitch before the
  // first crossing, so crossings fall in the middle of tiles.
  r->textureScale = Vec2((hi.z - lo.z) / pitch.y, (hi.x - lo.x) / pitch.x);
  onMap(ground, Vec2(hi.x - lo.x, hi.z - lo.z), mapStreetColor, 0);

  // Not solid, so things can sink into it. The 900 m added on each side are the 1800 in the map
  // area.
  GameObject& water = slab(world(), city, "Water", Vec3(lo.x - 900, deep - 20, lo.z - 900),
                           Vec3(hi.x + 900, y - plan.waterDepth, hi.z + 900), {waterColor, kWaterTexture, 12, false, false, 3});
  onMap(water, Vec2(hi.x - lo.x + 1800, hi.z - lo.z + 1800), mapWaterColor, -1);

  // The promenade round the outer streets, its stone edge down to the water, and a parapet.
  const float sx0 = layout_.streetsX.front() - plan.streetWidth * 0.5f;
  const float sx1 = layout_.streetsX.back() + plan.streetWidth * 0.5f;
  const float sz0 = layout_.streetsZ.front() - plan.streetWidth * 0.5f;
  const float sz1 = layout_.streetsZ.back() + plan.streetWidth * 0.5f;
  GameObject& quay = world().createObject("Waterfront", &city.transform());
  SlabLook stone{quayColor, kPavingTexture, 6, true};
  // The first two strips run the land's full length and the other two fit between them, so no
  // corner is covered twice. The parapets below do the same, shortened by their thickness.
  slab(world(), quay, "Quay", Vec3(lo.x, deep, lo.z), Vec3(sx0, kerb, hi.z), stone);
  slab(world(), quay, "Quay", Vec3(sx1, deep, lo.z), Vec3(hi.x, kerb, hi.z), stone);
  slab(world(), quay, "Quay", Vec3(sx0, deep, lo.z), Vec3(sx1, kerb, sz0), stone);
  slab(world(), quay, "Quay", Vec3(sx0, deep, sz1), Vec3(sx1, kerb, hi.z), stone);
  SlabLook wall{parapetColor, "", 0, true, true, 0};
  const float t = 0.5f, h = kerb + 1.0f;
  slab(world(), quay, "Parapet", Vec3(lo.x, kerb, lo.z), Vec3(lo.x + t, h, hi.z), wall);
  slab(world(), quay, "Parapet", Vec3(hi.x - t, kerb, lo.z), Vec3(hi.x, h, hi.z), wall);
  slab(world(), quay, "Parapet", Vec3(lo.x + t, kerb, lo.z), Vec3(hi.x - t, h, lo.z + t), wall);
  slab(world(), quay, "Parapet", Vec3(lo.x + t, kerb, hi.z - t), Vec3(hi.x - t, h, hi.z), wall);
  // Leaf tone and crown size come from the same hash, so they go together: 0.43 gives tone 3 and a
  // crown of 3.2 + 0.516 = 3.716.
  for (const Vec3& p : layout_.promenadeTrees)
    tree(world(), quay, p, trunkColor, colorOf(leafColors, static_cast<int>(hashed(p) * 7), Color(0.2f, 0.45f, 0.2f)),
         3.2f + hashed(p) * 1.2f);
}

void CityPlan::buildBlock(GameObject& parent, const Block& b) {
  const float y = plan.origin.y, kerb = y + plan.kerbHeight;
  const Vec2 half = plan.blockSize * 0.5f;
  const std::string name = "Block " + std::to_string(b.column) + " " + std::to_string(b.row);
  GameObject& block = slab(world(), parent, name.c_str(), Vec3(b.center.x - half.x, y, b.center.z - half.y),
                           Vec3(b.center.x + half.x, kerb, b.center.z + half.y),
                           {pavementColor, kPavingTexture, 6, true});
  const Color map = b.kind == BlockKind::Park ? mapParkColor : b.kind == BlockKind::Square ? mapSquareColor : mapBlockColor;
  onMap(block, plan.blockSize, map, 1);
  // The same rectangle as the layout's `inner`; if the two differed, trees and buildings would no
  // longer fit the lawn or plaza drawn here.
  const Vec2 in = half - Vec2(plan.pavementWidth);
  const Vec3 inLo(b.center.x - in.x, kerb, b.center.z - in.y), inHi(b.center.x + in.x, kerb, b.center.z + in.y);
  if (b.kind == BlockKind::Park) {
    // What lies on a block draws before the block, and the block before the streets under it.
    // Each piece's hidden faces sit a little apart from the others' (sunk into the block, the
    // paths' ends just inside the lawn's), so no two faces share a plane and flicker.
    const Vec3 sink(0, 0.01f, 0);
    slab(world(), block, "Lawn", inLo - sink, inHi + Vec3(0, 0.06f, 0), {grassColor, kGrassTexture, 6, false, false, 0});
    // The two paths cross in the middle, so their tops differ by 1 cm: 0.08 and 0.07 above the
    // kerb, both over the lawn's 0.06. They are 3.5 m wide, within the strip the layout keeps free
    // of trees.
    slab(world(), block, "Path", Vec3(b.center.x - 1.75f, kerb - 0.02f, inLo.z + 0.02f),
         Vec3(b.center.x + 1.75f, kerb + 0.08f, inHi.z - 0.02f), {plazaColor, kPavingTexture, 6, false, false, 0});
    slab(world(), block, "Path", Vec3(inLo.x + 0.02f, kerb - 0.03f, b.center.z - 1.75f),
         Vec3(inHi.x - 0.02f, kerb + 0.07f, b.center.z + 1.75f), {plazaColor, kPavingTexture, 6, false, false, 0});
  } else if (b.kind == BlockKind::Square) {
    slab(world(), block, "Plaza", inLo - Vec3(0, 0.01f, 0), inHi + Vec3(0, 0.04f, 0), {plazaColor, kPavingTexture, 4, false, false, 0});
    for (const Vec3& t : b.trees)
      slab(world(), block, "Planter", t - Vec3(1.5f, 0, 1.5f), t + Vec3(1.5f, 0.7f, 1.5f), {parapetColor, "", 0, true, true, 0});
  }
  // Must equal the planters' height above, or the trunks would float or sink.
  const float lift = b.kind == BlockKind::Square ? 0.7f : 0.0f;  // square trees stand in planters
  for (const Vec3& t : b.trees)
    tree(world(), block, t + Vec3(0, lift, 0), trunkColor,
         colorOf(leafColors, static_cast<int>(hashed(t) * 7), Color(0.2f, 0.45f, 0.2f)), 3.2f + hashed(t) * 1.2f);
  // Filled in the order of `b.parts`, so a roof thing's `part` index finds both the numbers and
  // the object.
  std::vector<GameObject*> parts;
  for (const BuildingPart& p : b.parts) {
    Color wall = colorOf(wallColors, p.wall, Color(0.7f, 0.65f, 0.6f));
    PartLook look{wall, colorOf(roofColors, p.roof, Color(0.3f, 0.3f, 0.32f)), p.ribbon ? kRibbonTexture : "windows",
                  windowTile};
    GameObject& o = buildingPart(world(), block, p, look, kBuildingsLayer);
    if (p.onMap) onMap(o, Vec2(p.size.x, p.size.z), mapBuildingColor, 2);
    parts.push_back(&o);
  }
  for (const RoofThing& t : b.roofThings) {
    const BuildingPart& p = b.parts[static_cast<size_t>(t.part)];
    // The 0.45 is the roof slab's thickness of 0.5 less the 0.05 it is sunk in buildingPart;
    // change them together or things on roofs will hover or sink.
    roofThing(*parts[static_cast<size_t>(t.part)], t, p.size.y + 0.45f, colorOf(wallColors, p.wall, Color(0.7f, 0.65f, 0.6f)));
  }
}

void CityPlan::buildTraffic(GameObject& city) {
  GameObject& traffic = world().createObject("Traffic", &city.transform());
  std::vector<GameObject*> waves;
  // Waves come first because markers are created as their children, looked up by the wave index
  // from the layout.
  for (size_t i = 0; i < layout_.waves.size(); ++i) {
    GameObject& w = world().createObject("Wave " + std::to_string(i), &traffic.transform());
    w.setTag("TrafficWaves");
    w.transform().setPosition(layout_.waves[i]);
    waves.push_back(&w);
  }
  const MarkerLook look{markerReach, markerHeight, kMarkerLayer};
  std::vector<GameObject*> markers;
  for (size_t i = 0; i < layout_.markers.size(); ++i) {
    const LaneMarker& m = layout_.markers[i];
    const Vec3 next = layout_.markers[static_cast<size_t>(m.next)].position;
    markers.push_back(&laneMarker(world(), *waves[static_cast<size_t>(m.wave)], "WayPoint " + std::to_string(i),
                                  m.position, next, look));
  }
  // A marker's successor is usually created after it, so the links wait until the whole list
  // exists. Both lists share their order, which lets the layout's `next` index the objects
  // directly.
  for (size_t i = 0; i < markers.size(); ++i)
    markers[i]->getComponent<WaveSystem>()->Next_WayPoint = markers[static_cast<size_t>(layout_.markers[i].next)];
  markerCount_ = static_cast<int>(markers.size());
  waveCount_ = static_cast<int>(waves.size());
}

// The palette sizes inside `plan` are not listed, since build overwrites them from the colour
// lists.
void CityPlan::reflect(Reflector& r) {
  r.field("origin", plan.origin);
  r.field("blocksX", plan.blocksX);
  r.field("blocksZ", plan.blocksZ);
  r.field("blockSize", plan.blockSize);
  r.field("streetWidth", plan.streetWidth);
  r.field("laneOffset", plan.laneOffset);
  r.field("kerbHeight", plan.kerbHeight);
  r.field("pavementWidth", plan.pavementWidth);
  r.field("waterDepth", plan.waterDepth);
  r.field("seed", plan.seed);
  r.field("heightRange", plan.heightRange);
  r.field("downtownHeightRange", plan.downtownHeightRange);
  r.field("downtown", plan.downtown);
  r.field("downtownRadius", plan.downtownRadius);
  r.field("lowRoofShare", plan.lowRoofShare);
  r.field("lowRoofHeight", plan.lowRoofHeight);
  r.field("lotChoices", plan.lotChoices);
  r.field("alleyWidth", plan.alleyWidth);
  r.field("shapeWeights", plan.shapeWeights);
  r.field("rooftopShare", plan.rooftopShare);
  r.field("parks", plan.parks);
  r.field("squares", plan.squares);
  r.field("treeSpacing", plan.treeSpacing);
  r.field("waypointSpacing", plan.waypointSpacing);
  r.field("waveSpacing", plan.waveSpacing);
  r.field("markerReach", markerReach);
  r.field("markerHeight", markerHeight);
  r.field("windowTile", windowTile);
  r.field("wallColors", wallColors);
  r.field("roofColors", roofColors);
  r.field("leafColors", leafColors);
  r.field("asphaltColor", asphaltColor);
  r.field("laneMarkColor", laneMarkColor);
  r.field("pavementColor", pavementColor);
  r.field("quayColor", quayColor);
  r.field("grassColor", grassColor);
  r.field("plazaColor", plazaColor);
  r.field("waterColor", waterColor);
  r.field("parapetColor", parapetColor);
  r.field("trunkColor", trunkColor);
  r.field("lampColor", lampColor);
  r.field("mapStreetColor", mapStreetColor);
  r.field("mapBlockColor", mapBlockColor);
  r.field("mapBuildingColor", mapBuildingColor);
  r.field("mapParkColor", mapParkColor);
  r.field("mapSquareColor", mapSquareColor);
  r.field("mapWaterColor", mapWaterColor);
  // Results rather than settings: build writes these four, so values loaded into them beforehand
  // are replaced.
  r.field("landMin", landMin_);
  r.field("landMax", landMax_);
  r.field("markerCount", markerCount_);
  r.field("waveCount", waveCount_);
}

}  // namespace vorn::content
