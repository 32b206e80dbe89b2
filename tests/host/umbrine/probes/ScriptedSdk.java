package umbrine.probes;

import com.harvail.zolk.api.Backend;
import com.harvail.zolk.api.RQPlatform;
import com.toskel.agency.AgencyActivity;
import com.toskel.agency.ZolkAgency;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Stands in for the SDK and the activity: notes every call and answers as a test has told it. */
final class ScriptedSdk implements Backend, AgencyActivity {
    static final ScriptedSdk INSTANCE = new ScriptedSdk();

    private static final int ANSWER_NUMBER = 7;

    private static final List<String> CALLS = new ArrayList<>();
    private static final Map<String, String> ANSWERS = new HashMap<>();
    private static final List<WeakReference<Object>> ARGUMENTS = new ArrayList<>();

    static void install() {
        CALLS.clear();
        ANSWERS.clear();
        ARGUMENTS.clear();
        RQPlatform.setBackend(INSTANCE);
        ZolkAgency.SetSdkAgencyActivity(INSTANCE);
        ZolkAgency.SetActivity(INSTANCE);
    }

    /** The answer "throw" throws. Unless told otherwise, it answers true, 7 or "answer". */
    static void answer(String operation, String answer) {
        ANSWERS.put(operation, answer);
    }

    static String takeCalls() {
        String calls = String.join("; ", CALLS);
        CALLS.clear();
        return calls;
    }

    /** How many of the objects passed so far something still refers to. */
    static int countLiveArguments() {
        System.gc();
        return (int) ARGUMENTS.stream().filter(argument -> argument.get() != null).count();
    }

    @Override
    public Object request(String operation, Object... arguments) {
        note(operation, arguments);
        String answer = ANSWERS.get(operation);
        if ("throw".equals(answer))
            throw new IllegalStateException("scripted failure");
        Samples samples = answer == null ? new Samples() : new Samples("answer=" + answer);
        try {
            if (operation.equals("RQGetLoginRecord"))
                samples.fill(arguments[0]);
            Method method = find(operation, arguments.length);
            if (method.getReturnType() == void.class)
                return null;
            return samples.make(method.getGenericReturnType(), "answer", ANSWER_NUMBER);
        } catch (ReflectiveOperationException failure) {
            throw new AssertionError(failure);
        }
    }

    @Override
    public void NativeMessageToJava(String tag, String[] infos) {
        note(tag, (Object[]) infos);
    }

    @Override
    public void letUserLogin() {
        note("letUserLogin");
    }

    private static void note(String name, Object... arguments) {
        CALLS.add(name + "(" + Samples.describeAll(Arrays.asList(arguments)) + ")");
        for (Object argument : arguments) {
            // Boxed primitives are shared, and so never collected.
            if (argument instanceof Number || argument instanceof Boolean)
                continue;
            ARGUMENTS.add(new WeakReference<>(argument));
        }
    }

    private static Method find(String operation, int parameterCount) {
        return Arrays.stream(RQPlatform.class.getMethods())
            .filter(method -> method.getName().equals(operation))
            .filter(method -> method.getParameterCount() == parameterCount)
            .findFirst()
            .orElseThrow();
    }
}
