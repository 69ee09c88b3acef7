// The beep of byte 7: a short tone through Web Audio. `count` tells how many have sounded.
export default (() => {
  let context = null;
  let count = 0;
  function beep() {
    count += 1;
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      context = context || new Context();
      if (context.state === 'suspended') context.resume();
      const tone = context.createOscillator();
      const volume = context.createGain();
      tone.frequency.value = 800;
      volume.gain.value = 0.15;
      tone.connect(volume).connect(context.destination);
      const now = context.currentTime;
      tone.start(now);
      tone.stop(now + 0.15);
    } catch (e) {
      // Without sound the beep is only counted.
    }
  }
  return {
    beep,
    get count() {
      return count;
    },
  };
})();
