// What a control does without being active: drawing, saving and raising events.

#include "framework/EventSink.h"
#include "framework/ExceptionFilter.h"
#include "tests/suite/Canvas.h"
#include "tests/suite/framework/ProbeControl.h"

namespace vexo {
namespace {

using Bytes = std::vector<uint8_t>;

// The probe is never placed in a container here. The second one shares its list of calls and
// serves to load what the first has saved.
class InactiveControl : public ProbeTest {
 protected:
  HRESULT Draw(HDC dc, const RECTL& bounds) {
    return probe->As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds,
                                          nullptr, nullptr, 0);
  }

  static ComPtr<IStream> StreamOf(const Bytes& bytes) {
    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    if (!bytes.empty()) stream->Write(bytes.data(), bytes.size(), nullptr);
    // Writing leaves the position at the end, so without going back to the start a load would find
    // nothing.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return stream;
  }

  ComPtr<ProbeControl> loaded = Make<ProbeControl>(calls);
};

// Passes the arguments of whatever event arrives to a function, without looking at its number, and
// answers with an empty value.
class Sink : public Dispatcher {
 public:
  explicit Sink(std::function<void(std::span<VARIANT>)> handler) : mHandler(std::move(handler)) {}

 private:
  std::optional<Variant> Answer(DISPID, bool, std::span<VARIANT> arguments) override {
    mHandler(arguments);
    return Variant();
  }

  std::function<void(std::span<VARIANT>)> mHandler;
};

TEST_F(InactiveControl, HasOneIdentityBehindEveryInterface) {
  for (const IID& iid :
       {IID_IOleObject, IID_IOleControl, IID_IOleWindow, IID_IOleInPlaceObject,
        IID_IOleInPlaceObjectWindowless, IID_IOleInPlaceActiveObject, IID_IViewObject, IID_IViewObject2,
        IID_IViewObjectEx, IID_IPersist, IID_IPersistPropertyBag, IID_IPersistStreamInit, IID_IPersistStorage,
        IID_IProvideClassInfo, IID_IProvideClassInfo2, IID_IConnectionPointContainer}) {
    ComPtr<IUnknown> found;
    ASSERT_EQ(probe->QueryInterface(iid, &found), S_OK) << std::hex << iid.Data1;
    // COM tells objects apart by their IUnknown pointer, so asking for it through each interface
    // has to lead to the same one.
    EXPECT_EQ(Query<IUnknown>(found.Get()).Get(), probe->Identity());
  }
}

TEST_F(InactiveControl, DrawsIntoAnOffsetContextAndGivesItBackAsItWas) {
  const Canvas canvas(400, 300);
  // The shifted origin adds to the bounds: a drawing at 20, 30 lands at 25, 37 on the canvas. A
  // control that took its bounds for device pixels would miss by 5 and 7.
  SetViewportOrgEx(canvas, 5, 7, nullptr);
  const HGDIOBJ font = GetCurrentObject(canvas, OBJ_FONT);
  const int objects = LiveGdiObjects();
  const Rect bounds = probe->Site().Extent().Offset(20, 30);
  ASSERT_EQ(Draw(canvas, {bounds.left, bounds.top, bounds.right, bounds.bottom}), S_OK);

  // Drawing initialises the control but does not show or activate it.
  EXPECT_EQ(calls, Lines{"Init"});
  EXPECT_EQ(canvas.Extent(), bounds.Offset(5, 7));
  EXPECT_EQ(canvas.Extent(ProbeControl::kCorner), Rect::At({25, 37}, 10, 10));
  EXPECT_EQ(canvas.At({60, 40}), Canvas::kPaper);
  RECT clip;
  GetClipBox(canvas, &clip);
  // The clip box is given in logical coordinates, so the untouched canvas begins at -5, -7.
  EXPECT_EQ(Rect::From(clip), canvas.Bounds().Offset(-5, -7));
  EXPECT_EQ(GetCurrentObject(canvas, OBJ_FONT), font);
  EXPECT_EQ(LiveGdiObjects(), objects);
}

TEST_F(InactiveControl, DrawsScaledAndIntoMetafiles) {
  const Rect extent = probe->Site().Extent();
  // Twice the size of the control, so the corner of 10 pixels has to come out as 20 each time,
  // whether the bounds, a metafile or the mapping mode does the scaling.
  Canvas canvas(2 * extent.right, 2 * extent.bottom);
  const RECT frame = canvas.Bounds().Native();
  const auto expectDoubled = [&] {
    EXPECT_EQ(canvas.Extent(ProbeControl::kCorner), Rect::At({}, 20, 20));
    EXPECT_EQ(canvas.Extent(ProbeControl::kBody), canvas.Bounds().TrimTop(20));
    canvas.Clear();
  };
  Draw(canvas, {0, 0, frame.right, frame.bottom});
  expectDoubled();

  const HDC recorder = CreateMetaFileW(nullptr);
  Draw(recorder, {0, 0, frame.right, frame.bottom});
  // Closing the recorder yields the metafile, which lives until the end of this statement and so
  // long enough to be played.
  PlayMetaFile(canvas, UniqueHandle<HMETAFILE, DeleteMetaFile>(CloseMetaFile(recorder)).get());
  expectDoubled();

  {
    // Ends with the block and restores the mapping mode, so that the check after it measures in
    // plain pixels.
    const SavedDC saved(canvas);
    SetMapMode(canvas, MM_ANISOTROPIC);
    SetViewportExtEx(canvas, 2, 2, nullptr);
    Draw(canvas, {0, 0, extent.right, extent.bottom});
  }
  expectDoubled();
}

TEST_F(InactiveControl, KeepsItsStateInABagAStreamAndAStorage) {
  probe->State = Bytes(200'000, 7);
  // A last byte unlike the rest shows that the end of a long state arrives too.
  probe->State.back() = 9;

  const auto bag = Make<host::SavedProperties>();
  EXPECT_EQ(probe->As<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE), S_OK);
  EXPECT_EQ(bag->Values[L"State"].vt, VT_ARRAY | VT_UI1);
  EXPECT_EQ(loaded->As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
  // Empties the loaded state, so that the next load cannot pass on what this one left behind.
  EXPECT_TRUE(std::exchange(loaded->State, {}) == probe->State);

  const auto stream = StreamOf({});
  EXPECT_EQ(probe->As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(loaded->As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  EXPECT_TRUE(std::exchange(loaded->State, {}) == probe->State);

  ComPtr<IStorage> storage;
  StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                   &storage);
  EXPECT_EQ(probe->As<IPersistStorage>()->Save(storage.Get(), TRUE), S_OK);
  EXPECT_EQ(loaded->As<IPersistStorage>()->Load(storage.Get()), S_OK);
  EXPECT_TRUE(loaded->State == probe->State);
}

TEST_F(InactiveControl, RefusesShortStreamsAndReadsAMissingPropertyAsEmpty) {
  // A stream starts with the length in four bytes, lowest first. These are no bytes at all, half a
  // length, a length of 3 followed by two bytes, and the largest length followed by one.
  for (const Bytes& bytes : {Bytes{}, Bytes{1, 0}, Bytes{3, 0, 0, 0, 1, 2}, Bytes{255, 255, 255, 255, 1}}) {
    EXPECT_EQ(loaded->As<IPersistStreamInit>()->Load(StreamOf(bytes).Get()), STG_E_READFAULT);
  }
  // A failed load tells the control nothing, so it keeps the state it had.
  EXPECT_EQ(calls, Lines{});
  loaded->State = {1};
  EXPECT_EQ(loaded->As<IPersistPropertyBag>()->Load(Make<host::SavedProperties>().Get(), nullptr), S_OK);
  EXPECT_EQ(calls, Lines{"Read"});
  EXPECT_EQ(loaded->State, Bytes{});
}

TEST_F(InactiveControl, IsDirtyAfterAnyChangeUntilItIsSaved) {
  const auto persist = probe->As<IPersistStreamInit>();
  // A length of 1 and the byte 42. Loading counts as the saved state, so the control is not dirty
  // after it.
  persist->Load(StreamOf({1, 0, 0, 0, 42}).Get());
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  probe->State = {43};
  EXPECT_EQ(persist->IsDirty(), S_OK);
  // FALSE asks to leave the dirty mark alone, as for a copy, and only the save with TRUE below
  // clears it.
  persist->Save(StreamOf({}).Get(), FALSE);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  persist->Save(StreamOf({}).Get(), TRUE);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);

  std::vector<DISPID> changed;
  const PropertyWatcher watcher(probe->Identity(), [&](DISPID property) { changed.push_back(property); });
  probe->Site().PropertyChanged(DISPID_CAPTION);
  EXPECT_EQ(changed, std::vector<DISPID>{DISPID_CAPTION});
  EXPECT_EQ(persist->IsDirty(), S_OK);
}

TEST_F(InactiveControl, RaisesEventsInsideTheFilterUnlessTheyAreFrozen) {
  // The current filter can only be read by setting another, so it is put back right away.
  const auto filter = [] {
    const auto current = SetUnhandledExceptionFilter(nullptr);
    SetUnhandledExceptionFilter(current);
    return current;
  };
  const auto sink = Make<Sink>([&](std::span<VARIANT> arguments) {
    *arguments[1].plVal += arguments[0].lVal;
    EXPECT_EQ(filter(), modAPI::ExceptionFilterProc);
  });
  const Connection connection(probe->Identity(), ProbeControl::kEvents, sink->Identity());
  LONG total = 0;
  VARIANT arguments[] = {Variant(5).Detach(), {}};
  arguments[1].vt = VT_BYREF | VT_I4;
  arguments[1].plVal = &total;

  // Freezing is counted: after two freezes and one thaw the events are still held back.
  probe->As<IOleControl>()->FreezeEvents(TRUE);
  probe->As<IOleControl>()->FreezeEvents(TRUE);
  probe->As<IOleControl>()->FreezeEvents(FALSE);
  probe->Site().RaiseEvent(1, arguments);
  EXPECT_EQ(total, 0);
  probe->As<IOleControl>()->FreezeEvents(FALSE);
  probe->Site().RaiseEvent(1, arguments);
  // The event raised while frozen was dropped and not kept for later, or the total would be 10.
  EXPECT_EQ(total, 5);
  // The filter is in place only while the event is being handled.
  EXPECT_NE(filter(), modAPI::ExceptionFilterProc);
}

TEST_F(InactiveControl, SurvivesASinkThatDisconnectsEveryoneAndReleasesIt) {
  std::optional<Connection> connections[2];
  for (auto& connection : connections) {
    const auto sink = Make<Sink>([&](auto) {
      // The first sink cuts both connections, its own included, and then gives up the test's
      // reference to the control, all while the control is still raising the event.
      for (auto& each : connections) each.reset();
      probe.Reset();
      calls.push_back("Handled");
    });
    connection.emplace(probe->Identity(), ProbeControl::kEvents, sink->Identity());
  }
  probe->Site().RaiseEvent(1, {});
  // Handled appears once, so the second sink is no longer called. The control closes and
  // terminates only after the handler is through, which means it stays alive until then.
  EXPECT_EQ(calls, (Lines{"Handled", "Close", "Terminate"}));
}

}  // namespace
}  // namespace vexo
